# The clan server's messages, compiled from their schema. Include them as "net/clan/msg.proto3.pb.h".
set(schema_folder ${PROJECT_SOURCE_DIR}/src/net/clan)
set(generated ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${generated}/net/clan)

# Run from its own folder, protoc writes no path of this checkout into the code.
add_custom_command(
    OUTPUT ${generated}/net/clan/msg.proto3.pb.cc ${generated}/net/clan/msg.proto3.pb.h
    COMMAND protobuf::protoc -I. -I${Protobuf_INCLUDE_DIR} --cpp_out=${generated}/net/clan msg.proto3
    WORKING_DIRECTORY ${schema_folder}
    DEPENDS ${schema_folder}/msg.proto3)

add_library(clan_schema ${generated}/net/clan/msg.proto3.pb.cc)
target_include_directories(clan_schema PUBLIC ${generated})
target_link_libraries(clan_schema PUBLIC protobuf::libprotobuf)
